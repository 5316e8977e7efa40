// Time to the first video pixel on screen, as a user sees it: starts a program
// and reads the X server's screen every few milliseconds until a pixel of the
// clip's colour (magenta) shows, then ends the program. Prints milliseconds
// from the start of the program, or fails when no such pixel comes.
//   first_frame PROGRAM [ARGS...]
// With TOVI_STARTUP_TRACE=1 in the environment the player writes the moments of
// its start-up on stderr ("tovi-startup STAGE NANOSECONDS", monotonic clock);
// they are printed as milliseconds from the same start, one per line.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

bool IsMagenta(unsigned long Pixel)
{
    const unsigned Red = (Pixel >> 16) & 0xff, Green = (Pixel >> 8) & 0xff, Blue = Pixel & 0xff;
    return Red > 150 && Blue > 150 && Green < 90;
}

// The screen, read into shared memory: the X server copies it without sending
// it over the socket, so reading every few ms takes little from the program
// being measured. It owns the connection.
class ScreenReader
{
public:
    explicit ScreenReader(Display *Connection) : Connection(Connection)
    {
        XWindowAttributes Attributes;
        XGetWindowAttributes(Connection, DefaultRootWindow(Connection), &Attributes);
        if (!XShmQueryExtension(Connection))
            return;
        Image = XShmCreateImage(Connection, Attributes.visual, Attributes.depth, ZPixmap, nullptr, &Segment,
                                Attributes.width, Attributes.height);
        if (!Image)
            return;
        Segment.shmid = shmget(IPC_PRIVATE, Image->bytes_per_line * Image->height, IPC_CREAT | 0600);
        Segment.shmaddr = Image->data = static_cast<char *>(shmat(Segment.shmid, nullptr, 0));
        Segment.readOnly = False;
        XShmAttach(Connection, &Segment);
        XSync(Connection, False);
        shmctl(Segment.shmid, IPC_RMID, nullptr);
    }
    ~ScreenReader()
    {
        if (Image) {
            XShmDetach(Connection, &Segment);
            XDestroyImage(Image);
            shmdt(Segment.shmaddr);
        }
    }
    bool Ready() const { return Image != nullptr; }

    // Whether some pixel of the screen, looked at every Step pixels, is magenta.
    bool ShowsMagenta(int Step)
    {
        if (!XShmGetImage(Connection, DefaultRootWindow(Connection), Image, 0, 0, AllPlanes))
            return false;
        for (int Y = Step / 2; Y < Image->height; Y += Step) {
            for (int X = Step / 2; X < Image->width; X += Step) {
                if (IsMagenta(XGetPixel(Image, X, Y)))
                    return true;
            }
        }
        return false;
    }

private:
    Display *Connection;
    XShmSegmentInfo Segment{};
    XImage *Image = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *Connection = XOpenDisplay(nullptr);
    if (!Connection) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    ScreenReader Screen(Connection);
    if (!Screen.Ready()) {
        std::fprintf(stderr, "first_frame: the X server offers no shared-memory images\n");
        return 2;
    }
    char Trace[] = "/tmp/first_frame-trace-XXXXXX";
    const int TraceFile = mkstemp(Trace);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, TraceFile, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto Start = Clock::now();
    pid_t Child = 0;
    if (posix_spawnp(&Child, argv[1], &Actions, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "first_frame: cannot start %s\n", argv[1]);
        return 2;
    }
    double Ms = -1;
    while (std::chrono::duration<double>(Clock::now() - Start).count() < 30) {
        if (Screen.ShowsMagenta(8)) {
            Ms = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
            break;
        }
        usleep(2000);
    }
    kill(Child, SIGTERM);
    waitpid(Child, nullptr, 0);
    if (Ms < 0) {
        std::fprintf(stderr, "first_frame: no frame of the clip came on screen in 30 s\n");
        return 1;
    }
    std::printf("first-frame %.1f\n", Ms);
    // The player's own marks, on the same clock.
    const double StartNs = std::chrono::duration<double, std::nano>(Start.time_since_epoch()).count();
    if (FILE *Marks = std::fopen(Trace, "r")) {
        char Line[512];
        while (std::fgets(Line, sizeof Line, Marks)) {
            char Stage[128];
            double Ns = 0;
            if (std::sscanf(Line, "tovi-startup %127s %lf", Stage, &Ns) == 2)
                std::printf("%s %.1f\n", Stage, (Ns - StartNs) / 1e6);
        }
        std::fclose(Marks);
    }
    unlink(Trace);
    return 0;
}
