#include "GraphOutput.h"

#include "ScanOptions.h"
#include "ScanRun.h"

#include "airmonitor/GraphDateText.h"
#include "platform/IniFile.h"

#include <QFileInfo>

#include <cstdio>

bool saveGraph(ScanRun &run, GraphFile::Kind kind, const QDateTime &measured)
{
    const ScanOptions &options = run.options;
    if (options.graph.isEmpty())
        return true;
    // A graph file keeps the other sections of the file it replaces, so that file is read
    // first: a device or a pipe is refused before, in zq7scan's own words.
    const QFileInfo file(options.graph);
    if (file.exists() && !file.isFile()) {
        std::fprintf(stderr, "zq7scan: cannot write %s: not a regular file\n",
                     qPrintable(options.graph));
        return false;
    }
    GraphFileTexts texts;
    texts.Number = options.model;
    texts.Text2 = graphDateText(QLocale::LongFormat, measured);
    texts.StartCh = QString::number(options.startChannel);
    texts.EndCh = QString::number(options.endChannel);
    texts.Channel = QString::number(options.channel);
    texts.MaxTm = options.count;
    try {
        GraphFile(run.data, run.plan).save(options.graph, kind, texts);
        return true;
    } catch (const IniFileError &error) {
        std::fprintf(stderr, "zq7scan: cannot write %s: %s\n", qPrintable(options.graph),
                     error.what());
        return false;
    }
}
