#pragma once

#include "boards/BoardFrame.h"

#include <QStringList>

class ModuleLink;

// What the board windows and the board setup group hand to the module link.
namespace BoardCommands {

// Marks the link ready and queues the lines in the order they go out, replacing whatever was
// still waiting, so a frame leaves at the next idle pass even before the module has answered the
// line before it.
void send(ModuleLink &link, const QStringList &wireOrder);

// Stores the communication ID in a board in its ID-setting mode: the module's destination ID
// goes to 00 first, then the set-ID frame.
QStringList storeIdInBoard(CommunicationId id);

} // namespace BoardCommands
