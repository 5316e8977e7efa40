# shellcheck shell=bash
# A placeable Windows metafile with text, written byte by byte: white ground,
# "Ab" in black 32-pixel Arial by one TextOut record. GraphicsMagick draws
# such text only in fonts its type map can find. Source this file from bash.

# 16-bit little-endian words.
words() {
  local v
  for v in "$@"; do
    v=$((v & 0xffff))
    printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8)))"
  done
}

# One record: its size in words, its function, its parameters.
record() { # FUNCTION WORDS...
  local function=$1
  shift
  words $((3 + $#)) 0 "$function" "$@"
}

metafile_with_text() { # WIDTH HEIGHT (pixels, at 72 units an inch)
  local w=$1 h=$2
  # Placeable header: key, handle, bounds, units an inch, reserved, checksum.
  words 0xCDD7 0x9AC6 0 0 0 "$w" "$h" 72 0 0 $((0xCDD7 ^ 0x9AC6 ^ w ^ h ^ 72))
  # Metafile header: in memory, 9 words, version 3; 77 words in all, 3
  # objects, the largest record 15 words.
  words 1 9 0x0300 77 0 3 15 0 0
  record 0x02FC 0 0xFFFF 0x00FF 0                           # CreateBrushIndirect: white
  record 0x012D 0                                           # SelectObject
  record 0x02FA 5 0 0 0 0                                   # CreatePenIndirect: none
  record 0x012D 1
  record 0x041B "$h" "$w" 0 0                               # Rectangle: the ground
  record 0x02FB -32 0 0 0 400 0 0 0 0 0x7241 0x6169 0x006C  # CreateFontIndirect: "Arial"
  record 0x012D 2
  record 0x0209 0 0                                         # SetTextColor: black
  record 0x0102 1                                           # SetBkMode: transparent
  record 0x0521 2 0x6241 4 4                                # TextOut "Ab" at 4,4
  words 3 0 0                                               # end of file
}
