// The fill of a file system's free space run as administrator: purgex itself, started as root
// through pkexec, in its mode without windows, telling how far it is in lines.
#ifndef ADMINWIPE_H
#define ADMINWIPE_H

#include "fs/heldfolder.h"
#include "wipe/wipejob.h"

#include <QByteArray>
#include <QList>

#include <atomic>

#include <sys/types.h>

namespace purgex {

class AdminWipe : public WipeJob
{
    Q_OBJECT

public:
    // The option of the mode without windows, which the polkit action names; what the program
    // as root takes after it.
    static const char option[];
    // The installed program that pkexec starts, as the polkit action names it.
    static const char program[];
    // The polkit action that allows it: administrator authentication each time.
    static const char actionId[];

    // Why the administrator's fill did not begin.
    enum class Refusal {
        None,          // it began
        NoPolkit,      // pkexec is not installed
        Dismissed,     // the user closed the authentication dialog
        NoAgent,       // no authentication agent runs in the session to ask for the password
        NotAuthorized, // authentication failed, or polkit refuses the action to this user
        Refused,       // pkexec refused for a reason of its own, which it said
        NotStarted     // pkexec could not be started at all
    };

    // Fills the file system of `folder`, held: the program as root fills it only when the path
    // still leads to this folder on this mount.
    explicit AdminWipe(HeldFolderPointer folder, QObject *parent = nullptr);
    // Cancels and waits.
    ~AdminWipe() override;

    // Closes the program's standard input, which stops it and has it give the space back;
    // before authentication, pkexec itself is stopped.
    void cancel() override;

    // Read once the thread has ended.
    Refusal refusal() const { return m_refusal; }
    QString notBegunText() const override;

    // The arguments after the program's path: the option, the folder's path, and the device,
    // inode and mount id that it must have.
    static QList<QByteArray> arguments(const HeldFolder &folder);
    // What pkexec is given of `environment` ("NAME=value" each): all but what pkexec would
    // refuse to start anything with (a SHELL not in /etc/shells, a value it finds suspicious),
    // which it would not pass on anyway.
    static QList<QByteArray> pkexecEnvironment(const QList<QByteArray> &environment);

protected:
    void run() override;

private:
    void closeInput();

    const HeldFolderPointer m_folder;
    std::atomic<int> m_input{-1}; // the write end of its standard input, closed by closeInput()
    Refusal m_refusal = Refusal::None;
    QByteArray m_pkexecSaid; // the line of pkexec's standard error that says why it refused
};

} // namespace purgex

#endif // ADMINWIPE_H
