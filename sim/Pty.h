#pragma once

#include <QString>

namespace zq7sim {

// The module's end of a pseudo-terminal plus a stable symlink to the client's end.
// The simulator keeps the client end open itself: without it the master reports a hang-up
// in a busy loop whenever no client has the port open, and the raw line settings made here
// would be lost between clients.
class Pty
{
public:
    Pty() = default;
    ~Pty();
    Pty(const Pty &) = delete;
    Pty &operator=(const Pty &) = delete;

    // Creates the pair and the link (replacing a stale symlink, never another kind of file).
    bool open(const QString &linkPath, QString *error);
    void close();

    int masterFd() const { return master_; }
    QString slavePath() const { return slavePath_; }
    QString linkPath() const { return linkPath_; }

private:
    bool makeLink(const QString &linkPath, QString *error);

    int master_ = -1;
    int heldSlave_ = -1;
    QString slavePath_;
    QString linkPath_;
};

} // namespace zq7sim
