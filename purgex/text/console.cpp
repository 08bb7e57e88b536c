/*
 * Writes lines to the standard streams, each flushed at once by std::endl.
 */
#include "text/console.h"

#include <iostream>

namespace purgex {

void printLine(const QString &text)
{
    // Printing stops at an embedded null character.
    std::cout << text.toLocal8Bit().constData() << std::endl;
}

void printError(const QString &text)
{
    std::cerr << text.toLocal8Bit().constData() << std::endl;
}

} // namespace purgex
