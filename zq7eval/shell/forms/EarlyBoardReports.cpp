#include "shell/forms/EarlyBoardReports.h"

#include "boards/forms/In8BoardForm.h"
#include "link/ModuleLink.h"

EarlyBoardReports::EarlyBoardReports(ModuleLink &link)
{
    m_connection = connect(&link, &ModuleLink::boardReport, this,
                           [this](quint8 idHigh, quint8 idLow, quint8 bits) {
                               m_lastBits.insert(quint16(idHigh << 8 | idLow), bits);
                           });
}

// Only reports of the window's own ID change it, so the order among IDs does not matter.
void EarlyBoardReports::handOver(TIn8BoardForm &window)
{
    disconnect(m_connection);
    for (auto report = m_lastBits.cbegin(); report != m_lastBits.cend(); ++report)
        window.InputB8DataIn1(quint8(report.key() >> 8), quint8(report.key()), report.value());
    m_lastBits.clear();
}
