/*
 * Lets the user pick the serial port and its line parameters. Each showing refills the six boxes
 * from m_port and a fresh port list, so m_port is the one source of what is displayed. Choices
 * travel back only through applySelectors(), called by OK and by the save button, which also
 * writes the settings file; rejecting puts the boxes back to m_port. The port box differs from the
 * others: its visible text is a description, and the value to store is kept as item data.
 */
#include "link/forms/ComSetDialog.h"
#include "link/forms/ComSetDialogNames.h"

#include "link/DeviceName.h"
#include "link/PortSettings.h"
#include "platform/ui/Ui.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexes both m_selectors and SelectorLabels, so the orders must agree. CheckBox1Click() also
// relies on DataBits to FlowControl being consecutive and last.
enum Selector
{
    Port,
    BaudRate,
    DataBits,
    StopBits,
    Parity,
    FlowControl
};

// The macro only marks the texts for translation; tr() looks them up in the constructor, under the
// class name given here as context.
const char *const SelectorLabels[] = {
    QT_TRANSLATE_NOOP("TComSetDlg", "Port"),      QT_TRANSLATE_NOOP("TComSetDlg", "Baudrate"),
    QT_TRANSLATE_NOOP("TComSetDlg", "Data bits"), QT_TRANSLATE_NOOP("TComSetDlg", "Stop bits"),
    QT_TRANSLATE_NOOP("TComSetDlg", "Parity"),    QT_TRANSLATE_NOOP("TComSetDlg", "Flow control")};

constexpr QSize ClientSize(427, 216);

// "ttyUSB0  FT232R USB UART, S/N A50285BI": the name first, then what the port says of itself.
QString portText(const TComSetDlg::SystemPort &port)
{
    QStringList details;
    if (!port.description.isEmpty())
        details << port.description;
    if (!port.serialNumber.isEmpty())
        details << QStringLiteral("S/N ") + port.serialNumber;
    return details.isEmpty()
               ? port.name
               : port.name + QStringLiteral("  ") + details.join(QStringLiteral(", "));
}

// The configured name ("COM1") and the system's ("ttyS0") may name the same device, and so may a
// link to it (/dev/serial/by-id/...).
bool sameDevice(const TComSetDlg::SystemPort &listed, const PortSettings &port)
{
    const QString device = port.devicePath();
    // The empty check matters because canonicalFilePath() returns an empty string for a path that
    // does not exist, which would otherwise match a port without a location.
    return listed.name.compare(port.port, Qt::CaseInsensitive) == 0 || listed.name == device ||
           (!listed.location.isEmpty() &&
            (listed.location == device ||
             listed.location == QFileInfo(device).canonicalFilePath()));
}

// A path stays the port's setting when chosen: a link by the adapter's serial number names the
// same adapter whatever ttyUSBn it is given.
bool configuredByPath(const PortSettings &port)
{
    return port.port.contains(QLatin1Char('/'));
}

void fill(QComboBox *box, const QStringList &choices, const QString &current)
{
    box->clear();
    box->addItems(choices);
    // A value not among the choices gives index -1, which leaves the box with nothing selected.
    box->setCurrentIndex(box->findText(current));
}

} // namespace

TComSetDlg::TComSetDlg(PortSettings &ComPort1, QString settingsPath, PortLister listPorts,
                       QWidget *parent)
    : QDialog(parent), m_port(ComPort1), m_settingsPath(std::move(settingsPath)),
      m_listPorts(std::move(listPorts))
{
    setObjectName(QLatin1String(ComSetDialogNames::Window));
    setWindowTitle(tr("COM port setup dialog"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);

    auto *selectors = new QGridLayout;
    for (int i = 0; i < int(m_selectors.size()); ++i) {
        m_selectors[i] = new QComboBox;
        m_selectors[i]->setObjectName(QStringLiteral("ComComboBox%1").arg(i + 1));
        // Long port descriptions must not widen the fixed dialog; the list shows them whole.
        m_selectors[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_selectors[i]->setMinimumContentsLength(8);
        // Fills downwards, three rows to a column pair: Parity, index 4, gets row 1 with its label
        // in column 2 and its box in column 3.
        selectors->addWidget(new QLabel(tr(SelectorLabels[i])), i % 3, (i / 3) * 2);
        selectors->addWidget(m_selectors[i], i % 3, (i / 3) * 2 + 1);
    }
    selectors->setColumnStretch(1, 1);
    selectors->setColumnStretch(3, 1);

    m_editEnable = new QCheckBox(tr("Edit enable"));
    m_editEnable->setObjectName(QLatin1String(ComSetDialogNames::EditEnable));
    connect(m_editEnable, &QCheckBox::toggled, this, &TComSetDlg::CheckBox1Click);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QLatin1String(ComSetDialogNames::OkButton));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QLatin1String(ComSetDialogNames::CancelButton));
    auto *save = new QPushButton(tr("Save parameter"));
    save->setObjectName(QLatin1String(ComSetDialogNames::SaveButton));
    // Push buttons in a dialog are auto-default and take over Enter while focused; this keeps
    // Enter from saving.
    save->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { Ui::guarded([this] { OKBtnClick(); }); });
    connect(cancel, &QPushButton::clicked, this, &TComSetDlg::CancelBtnClick);
    connect(save, &QPushButton::clicked, this, [this] { Ui::guarded([this] { Button1Click(); }); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_editEnable);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(selectors);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The lists are filled each time the dialog is shown: asking the system for its ports here
    // would only slow the program's start.
    CheckBox1Click(false);
}

QList<TComSetDlg::SystemPort> TComSetDlg::systemPorts()
{
    QList<SystemPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports << SystemPort{info.portName(), info.systemLocation(), info.description(),
                            info.serialNumber()};
    return ports;
}

// Port and baud rate stay selectable whatever the check box says. The constructor calls this once
// itself, because a box that starts unchecked emits no toggled signal.
void TComSetDlg::CheckBox1Click(bool checked)
{
    for (int i = DataBits; i <= FlowControl; ++i)
        m_selectors[i]->setEnabled(checked);
}

// Changes the settings in use but does not write the file; only Button1Click() does that.
void TComSetDlg::OKBtnClick()
{
    applySelectors();
    accept();
}

void TComSetDlg::CancelBtnClick()
{
    reject();
}

// Overridden because Escape and the window's close button also end here, not just Cancel, so each
// of them discards unapplied choices.
void TComSetDlg::reject()
{
    updateSelectors();
    QDialog::reject();
}

// The dialog stays open; what was applied stays applied even when the file cannot be written.
void TComSetDlg::Button1Click()
{
    applySelectors();
    m_port.store(m_settingsPath);
    Ui::message(tr("Saved to initial setting file."));
}

void TComSetDlg::showEvent(QShowEvent *event)
{
    updateSelectors();
    QDialog::showEvent(event);
}

void TComSetDlg::updateSelectors()
{
    fillPorts();
    fill(m_selectors[BaudRate], PortSettings::BaudRates, m_port.baudRate);
    fill(m_selectors[DataBits], PortSettings::DataBitNames, m_port.dataBits);
    fill(m_selectors[StopBits], PortSettings::StopBitNames, m_port.stopBits);
    fill(m_selectors[Parity], PortSettings::ParityNames, m_port.parity);
    fill(m_selectors[FlowControl], PortSettings::FlowControlNames, m_port.flowControl);
}

// The port in use is listed even when the system does not enumerate it (a pseudo-terminal).
void TComSetDlg::fillPorts()
{
    // Fetched anew on each call, so adapters plugged in since the last showing appear.
    QList<SystemPort> ports = m_listPorts();
    const auto inUse = std::find_if(ports.begin(), ports.end(), [this](const SystemPort &listed) {
        return sameDevice(listed, m_port);
    });
    // Copied out of the list now, since appending below may invalidate the iterator.
    const QString inUseName =
        inUse == ports.end() ? deviceShortName(m_port.port) : QString(inUse->name);
    if (inUse == ports.end())
        ports << SystemPort{inUseName, m_port.port, {}, {}};
    // A setting given as a path is kept as it is; otherwise the system's name takes over, so
    // "COM1" matched to a listed "ttyS0" is stored as "ttyS0" on OK.
    const QString current = configuredByPath(m_port) ? m_port.port : inUseName;
    // Plain text order, so ttyUSB10 comes before ttyUSB2.
    std::sort(ports.begin(), ports.end(), [](const SystemPort &a, const SystemPort &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QComboBox *box = m_selectors[Port];
    box->clear();
    for (const SystemPort &port : ports) {
        // Only the entry in use can carry a setting other than its name: with a by-id link
        // configured, the box shows ttyUSB0 while its data holds the link, and the tooltip reveals
        // it.
        const QString setting = port.name == inUseName ? current : port.name;
        box->addItem(portText(port), setting);
        if (setting != port.name)
            box->setItemData(box->count() - 1, setting, Qt::ToolTipRole);
    }
    // Searches the item data, not the text, because the text also includes the description and
    // serial number.
    box->setCurrentIndex(box->findData(current));
    // The box itself is kept narrow, so the popup is widened to its longest entry.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0));
}

void TComSetDlg::applySelectors()
{
    // Starting from a copy keeps any setting that has no selector here, and m_port changes in one
    // assignment after all boxes are read.
    PortSettings chosen = m_port;
    chosen.port = m_selectors[Port]->currentData().toString();
    chosen.baudRate = m_selectors[BaudRate]->currentText();
    chosen.dataBits = m_selectors[DataBits]->currentText();
    chosen.stopBits = m_selectors[StopBits]->currentText();
    chosen.parity = m_selectors[Parity]->currentText();
    chosen.flowControl = m_selectors[FlowControl]->currentText();
    m_port = chosen;
}
