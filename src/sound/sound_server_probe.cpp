// SPDX-FileCopyrightText: 2026 The Trivela Three Card Poker developers
// SPDX-License-Identifier: MIT
#include "sound/sound_server_probe.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

QString soundServerSocket()
{
    // PULSE_SERVER wins when set. When it is unset, the user's runtime directory gives the default
    // socket, and with neither there is no socket to try.
    const QString named = qEnvironmentVariable("PULSE_SERVER");
    if (named.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        return runtime.isEmpty() ? QString() : runtime + u"/pulse/native"_qs;
    }
    // "unix:" followed by a path gives that path, and a bare absolute path is kept as it is.
    // Anything else, such as a host name, gives empty.
    if (named.startsWith(u"unix:"))
        return named.mid(5);
    return named.startsWith(u'/') ? named : QString();
}

bool soundServerAnswers()
{
    const QString path = soundServerSocket();
    // No local socket to try: the caller goes ahead and leaves the server to the library.
    if (path.isEmpty())
        return true;
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed, so a name shorter than sun_path stays terminated. A longer one, like
    // a failed socket() below, answers true rather than silencing sounds.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return true;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return true;
    // Only whether the connection is taken counts; nothing is sent.
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return answers;
}
