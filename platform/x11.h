// What the program asks of an X server, kept apart from the rest of the platform layer: the X11
// headers define names (KeyPress, None, Bool) that Qt uses too.
#pragma once

#include <QtGlobal>
#include <memory>

namespace kviz {

// The keys as the X server sends them, read before Qt hands them on to a window. Every release
// counts, also one that reaches no widget: a release that goes to a window closed since the
// key's press, or blocked by a modal box that the press opened, or to a box not yet shown. A key
// released while no window of the program had the keyboard is up once one has it again.
class ServerKeys {
public:
    virtual ~ServerKeys() = default;
    // Whether the server sent this press while its key was already down: a repeat of a held key.
    // A press that the server did not send is none.
    virtual bool isRepeat(quint32 nativeScanCode, quint64 timestamp) = 0;
};

// Asks the X server to send a held key as its press, a press again for each repeat and one
// release, on the connection that the program's windows take their events from, and follows the
// keys from then on. Null where the server does not confirm it, and on every other window system.
std::unique_ptr<ServerKeys> watchServerKeys();

} // namespace kviz
