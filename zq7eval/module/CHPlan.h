#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The module models the program knows, their channel plans, and the model in use.

enum class ModelType : std::uint8_t
{
    TxRx = 0,
    Tx = 1,
    Rx = 2
};

using FreqTable = std::vector<QString>;

struct TModel
{
    QString Name; // exactly 17 characters: kind prefix, spaces, band right-aligned
    std::int32_t MinCh = 0;
    std::int32_t MaxCh = 0;
    ModelType UnitKind = ModelType::TxRx;
    bool flgSGcommand = false;
    const FreqTable *Hint = nullptr; // frequency texts of the band, first entry = channel 0
    std::int32_t GWidth = 100;
    std::int32_t Rate = 9600;
};

inline constexpr int ModelCount = 48;
const std::array<TModel, ModelCount> &ModelTable();

// The values of the selected model that the rest of the program reads.
struct CurrentModelValues
{
    int Entry = -1;
    QString Name;
    std::int32_t MinCh = 0;
    std::int32_t MaxCh = 79;
    ModelType UnitKind = ModelType::TxRx;
    bool flgSGcommand = false;
    std::int32_t GWidth = 100;
    std::int32_t Rate = 9600;

    // The Air monitor page exists for transmitter-receivers and receive-only units.
    bool hasAirMonitor() const { return UnitKind == ModelType::TxRx || UnitKind == ModelType::Rx; }
};

// How the program reaches a model: the serial port, or a LAN kit's serial server over TCP.
// Compare LinkKind with these two constants, never with a literal.
inline const QString LinkKindNormal = QStringLiteral("Normal");
inline const QString LinkKindTcp = QStringLiteral("TCP/IP");

class CHPlan
{
public:
    // Fills ModelList from the destination ("All", "Japan", "Europe", "USA"; case-sensitive) and
    // returns the names for the model selector, in order. Any other text gives an empty list.
    QStringList SetModelList(const QString &destination);

    const QList<std::int32_t> &ModelList() const { return m_modelList; }
    bool isPosition(int position) const { return position >= 0 && position < m_modelList.size(); }

    // Copies the entry at that selector position into CurrentModel and makes it the selected
    // position. A position outside ModelList changes nothing and returns false.
    bool LoadModel(int position);
    int selectedPosition() const { return m_selected; }
    // Makes a position the selected one without loading its model (CurrentModel stays); false
    // for a position outside ModelList.
    bool selectPosition(int position);

    // The frequency text of a channel of the model at a selector position; empty for a position
    // outside ModelList or a channel outside the band's table.
    QString GetFreqText(int position, int channel) const;
    QString ChannelFreqText(int channel) const { return GetFreqText(m_selected, channel); }

    // "TCP/IP" when the model name holds "LAN" (case-sensitive), else "Normal".
    static QString linkKindOf(const QString &modelName);

    CurrentModelValues CurrentModel;
    QString LinkKind = LinkKindNormal;
    int FirstModelPos = 0;

private:
    QList<std::int32_t> m_modelList;
    int m_selected = -1;
};
