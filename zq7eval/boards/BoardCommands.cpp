/*
 * Hands command lines to the module link, marking it ready before queueing, and builds the pair
 * that stores an ID.
 */
#include "boards/BoardCommands.h"

#include "link/ModuleLink.h"
#include "module/CommandSet.h"

namespace BoardCommands {

void send(ModuleLink &link, const QStringList &wireOrder)
{
    link.markTxReady();
    link.queueInWireOrder(wireOrder);
}

QStringList storeIdInBoard(CommunicationId id)
{
    return {CommandSet::diZero(), BoardFrame::setId(id)};
}

} // namespace BoardCommands
