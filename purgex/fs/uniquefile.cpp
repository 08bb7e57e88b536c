/*
 * Makes files under names nobody else holds. createUniqueFile draws a name with randomName and
 * lets openat with O_EXCL decide whether it is free, so the check and the creation are one step
 * that no other process can come between.
 */
#include "fs/uniquefile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace purgex {

namespace {

constexpr int digitCount = 16;
// Enough that only names someone else chose on purpose are all taken.
constexpr int attempts = 100;

} // namespace

QByteArray randomName(const QByteArray &prefix)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray name = prefix;
    name.reserve(prefix.size() + digitCount);
    // Each turn takes the lowest four bits and shifts them out: 64 bits make exactly sixteen
    // digits.
    for (quint64 bits = QRandomGenerator::system()->generate64(), i = 0; i < digitCount; ++i, bits >>= 4)
        name += digits[bits & 15];
    return name;
}

bool isRandomName(const QByteArray &name, const QByteArray &prefix)
{
    return name.size() == prefix.size() + digitCount && name.startsWith(prefix)
           && std::all_of(name.cbegin() + prefix.size(), name.cend(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

UniqueFd createUniqueFile(int folder, const QByteArray &prefix, mode_t mode, QByteArray *name)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QByteArray candidate = randomName(prefix);
        UniqueFd fd(::openat(folder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd) {
            *name = candidate;
            return fd;
        }
        // Only a taken name is worth another draw: a missing folder would fail each time.
        if (errno != EEXIST)
            return UniqueFd();
    }
    return UniqueFd();
}

} // namespace purgex
