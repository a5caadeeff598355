// The console-control module. Contained in a program, it takes over the console at start: when
// standard input is a terminal, every input line is typed with its line editor. Its one
// operation a program calls is clearing the screen.
#pragma once

namespace console {

// Blanks the window and puts the cursor in its top-left corner (nothing when output is not a
// terminal).
void clear_screen();

}  // namespace console
