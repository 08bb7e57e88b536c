// What the command line asks for, once the application object stands.
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QString>

namespace purgex {

// The usage text, its lines each ended by a line feed.
QString usageText();

// Sets up the user's language, then does what the arguments (the toolkit's own options taken
// out) ask for: a removal of the paths given, or one of the options. Returns the exit status.
int runCommandLine(int argc, char *argv[]);

} // namespace purgex

#endif // COMMANDLINE_H
