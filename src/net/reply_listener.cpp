/*
 * Records what one object has registered with the dispatcher, so that StopAll can undo it and a
 * repeated method replaces its earlier entry.
 */
#include "net/reply_listener.h"

#include <algorithm>

namespace Game {

void ReplyListener::StopAll() {
    for (const Listening& listening : std::exchange(m_Listening, {}))
        RemovePacketListener(listening.id, listening.action);
}

void ReplyListener::Add(Listening listening) {
    const auto same = std::ranges::find_if(m_Listening, [&](const Listening& known) {
        // The types must be compared first: sameMethod casts both values to one method type and
        // would dereference null for another.
        return known.id == listening.id && known.method.type() == listening.method.type() &&
               known.sameMethod(known.method, listening.method);
    });
    if (same != m_Listening.end()) {
        RemovePacketListener(same->id, same->action);
        m_Listening.erase(same);
    }
    AddPacketListener(listening.id, listening.action);
    m_Listening.push_back(std::move(listening));
}

}  // namespace Game
