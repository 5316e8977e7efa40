# The README's commands. `make run` and `make test` install what they need,
# build, and then run the player on the demo package or the tests.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# Under CI each fuzz target runs this long: a check that the targets still run
# clean from their seeds; `make fuzz` searches longer.
CI_FUZZ_SECONDS ?= 30
# Under CI each stage says when it starts, so a slow run shows where time goes.
STAGE = echo "== $$(date +%T) stage:"
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The main build's logic and pixel tests; under CI they are built and run in
# the sanitizer build instead.
UNIT_TESTS ?= ON
# The portable archive's xz level; CI checks only what the archive holds.
PORTABLE_XZ_LEVEL ?= 6
ifeq ($(CI),true)
CMAKE_FLAGS += -DTOVI_WERROR=ON
UNIT_TESTS = OFF
PORTABLE_XZ_LEVEL = 1
endif

.PHONY: deps configure build run test test-sanitize fuzz package test-package bench clean
.PHONY: portable test-portable roots-in-background roots-wait
.PHONY: sanitize-build fuzz-build checks-build-in-background checks-build-wait

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DTOVI_UNIT_TESTS=$(UNIT_TESTS) $(CMAKE_FLAGS) > $(BUILD).configure.log || { cat $(BUILD).configure.log; exit 1; }

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The player and the demo package only; the tests are built by `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target demo
	@tools/run-demo $(BUILD)

# Under CI also the package, the portable folder in its Debian roots (made
# meanwhile: they wait on the network more than on the processor), the logic
# and pixel tests with the sanitizers, and the fuzz targets. Their builds run
# at the lowest priority while the tests of the main build run: those spend
# most of their time waiting for real playback, and the busy-machine test
# loads the cores itself.
test: deps
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory roots-in-background
endif
	@$(STAGE) build
	@$(MAKE) --no-print-directory build
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory checks-build-in-background
endif
	@$(STAGE) tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600
ifeq ($(CI),true)
	@$(STAGE) package
	@$(MAKE) --no-print-directory test-package
	@$(STAGE) portable
	@$(MAKE) --no-print-directory roots-wait
	@$(MAKE) --no-print-directory test-portable PACKAGE_MADE=yes
	@$(STAGE) checks-build
	@$(MAKE) --no-print-directory checks-build-wait
	@$(STAGE) sanitize
	@$(MAKE) --no-print-directory test-sanitize
	@$(STAGE) fuzz
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(CI_FUZZ_SECONDS)
	@$(STAGE) done
endif

# The Debian package, build/tovi_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD) --target package

# The package checked as a user's system meets it: validators, lintian, and the
# program unpacked into a temporary root, answering and playing from there.
test-package: package
	@tests/packaging/check-package $(BUILD)

# The portable folder, build/portable/tovi-<version>-<arch>/, and its archive
# build/tovi-<version>-<arch>-portable.tar.xz: the Debian package's player with
# every library a learner's desktop may lack. What it leaves to the system
# (packaging/portable-base.txt) is read from minimal roots of these releases,
# made once with debootstrap (as root or with sudo) and kept in build/roots/.
# PACKAGE_MADE=yes: the package of this build is made already (CI has just
# checked it), and the folder is made from it as it is.
PORTABLE_SUITES ?= bookworm trixie
portable: $(if $(PACKAGE_MADE),,package)
	@PORTABLE_SUITES="$(PORTABLE_SUITES)" PORTABLE_XZ_LEVEL=$(PORTABLE_XZ_LEVEL) packaging/make-portable $(BUILD)

# The portable folder in those roots, as root: every library found, the
# command line, the player on Xvfb, Wayland and offscreen (run by `make test`
# under CI).
test-portable: portable
	@PORTABLE_SUITES="$(PORTABLE_SUITES)" tests/packaging/check-portable $(BUILD)

# The roots made in the background (their log in BUILD/roots.log), and the
# wait for them; `make portable` makes any root that is still missing itself.
roots-in-background: deps
	@mkdir -p $(BUILD)/roots && rm -f $(BUILD)/roots.done && touch $(BUILD)/roots.started
	@{ for suite in $(PORTABLE_SUITES); do packaging/base-root path $(BUILD)/roots $$suite || break; done; \
	  touch $(BUILD)/roots.done; } < /dev/null > $(BUILD)/roots.log 2>&1 &
roots-wait:
	@while [ -e $(BUILD)/roots.started ] && [ ! -e $(BUILD)/roots.done ]; do sleep 2; done
	@rm -f $(BUILD)/roots.started

# The sanitizer and fuzz builds at the lowest priority in the background (their
# log in BUILD/checks-build.log), and the wait for them; a failure there shows
# again when test-sanitize and fuzz build in the foreground. Then the
# benchmark programs are built (neither run nor given their clips), in the main
# build, which nothing else uses by then.
checks-build-in-background: deps
	@rm -f $(BUILD)/checks-build.done && touch $(BUILD)/checks-build.started
	@{ nice -n 19 $(MAKE) --no-print-directory sanitize-build fuzz-build; \
	  touch $(BUILD)/checks-build.done; } < /dev/null > $(BUILD)/checks-build.log 2>&1 &
checks-build-wait:
	@while [ -e $(BUILD)/checks-build.started ] && [ ! -e $(BUILD)/checks-build.done ]; do sleep 2; done
	@rm -f $(BUILD)/checks-build.started
	@cmake --build $(BUILD) -j $(JOBS) --target bench_programs

# The logic and pixel tests again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (run by `make test` under CI).
sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOVI_SANITIZE=ON -DTOVI_UNIT_ONLY=ON $(CMAKE_FLAGS) > $(SANITIZE_BUILD).configure.log || { cat $(SANITIZE_BUILD).configure.log; exit 1; }
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_BUILD) -L unit --output-on-failure -j $(JOBS) --timeout 600

# The fuzz targets (clang 16, libFuzzer, ASan and UBSan) in their own build,
# each run FUZZ_SECONDS seconds from the seeds tools/fuzz-seeds makes; any
# finding fails.
fuzz-build: deps
	@cmake -S . -B $(FUZZ_BUILD) -DTOVI_FUZZ=ON -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 $(CMAKE_FLAGS) > $(FUZZ_BUILD).configure.log || { cat $(FUZZ_BUILD).configure.log; exit 1; }
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	@tests/fuzz/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benches
	@bench/run-all $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BUILD).configure.log $(SANITIZE_BUILD).configure.log $(FUZZ_BUILD).configure.log
