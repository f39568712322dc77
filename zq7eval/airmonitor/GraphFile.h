#pragma once

#include "airmonitor/GraphLoadSteps.h"
#include "airmonitor/MeasurementData.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <stdexcept>

class CHPlan;
class IniFile;

// A graph data file refused at one key; the message names the file and the key.
class GraphFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The Air monitor's graph data files: frequency-domain graphs as .AMF, time-domain graphs as
// .AMT, both in the settings file's sectioned key-and-value layout. Saving writes the measured
// values with the texts the forms hand over; loading puts a file's values into the measurement
// data and the model plan and tells the forms each step through GraphLoadSteps.
class GraphFile
{
    Q_DECLARE_TR_FUNCTIONS(GraphFile)

public:
    enum class Kind
    {
        Freq,
        Time
    };

    GraphFile(MeasurementData &data, CHPlan &plan);

    // The first stored sample index: 0, or the MinTm of the last loaded time-domain file.
    int MinTm() const { return m_minTm; }
    // After "再読込" the next measurement is stored from index 0 again.
    void resetMinTm() { m_minTm = 0; }

    // Writes the graph of `kind` into the file at `path`; an existing file keeps its other
    // sections and keys in place. Throws IniFileError when the file cannot be written or is no
    // regular file.
    void save(const QString &path, Kind kind, const GraphFileTexts &texts) const;
    // The keys of `kind` written into `ini`, in the file's order.
    void write(IniFile &ini, Kind kind, const GraphFileTexts &texts) const;

    // Loads the file at `path` over the shown graph of kind `shown` and writes it back in the
    // program's layout when that changes nothing but the layout and the file is still as it was
    // read. Returns the kind of graph now in force. Throws GraphFileError at the first bad key
    // (what was set before it stays set) and IniFileError for a file that cannot be read or
    // written.
    Kind load(const QString &path, Kind shown, GraphLoadSteps &steps);
    // The same from a file's bytes, without the write-back; `name` names the file in errors.
    Kind loadBytes(const QString &name, const QByteArray &bytes, Kind shown, GraphLoadSteps &steps);

private:
    Kind loadFrom(const IniFile &ini, Kind shown, GraphLoadSteps &steps);
    // The file's model selector position; throws GraphFileError for one outside ModelList.
    int modelPosition(const IniFile &ini) const;
    void loadFreqStatus(const IniFile &ini, GraphLoadSteps &steps);
    // Returns the last sample index of the file.
    int loadTimeStatus(const IniFile &ini, GraphLoadSteps &steps);
    void loadLevels(const IniFile &ini, GraphLoadSteps &steps);
    void loadSamples(const IniFile &ini, int lastIndex, GraphLoadSteps &steps);
    void writeFreq(IniFile &ini, const GraphFileTexts &texts) const;
    void writeTime(IniFile &ini, const GraphFileTexts &texts) const;

    MeasurementData &m_data;
    CHPlan &m_plan;
    int m_minTm = 0;
};
