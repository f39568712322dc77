#pragma once

#include <QString>

// What a graph data file holds besides the measured values, as the Air monitor shows it.
struct GraphFileTexts
{
    int Number = -1; // model selector position
    QString Text1;   // user memo
    QString Text2;   // date and time
    QString StartCh; // start-channel selector text
    QString EndCh;   // end-channel selector text
    QString Channel; // measuring-channel selector text
    int MaxTm = 30;  // the sample count N
};

// The steps of loading a graph file that change what the forms show, in the order they run.
// The measured values and the model plan are set by GraphFile itself; an error ends the load
// between two steps. Every step does nothing here, so that the core can load without widgets.
class GraphLoadSteps
{
public:
    virtual ~GraphLoadSteps() = default;

    // The reload button is switched on and the file-name box gets the file's name.
    virtual void fileChosen(const QString & /*baseName*/) {}
    virtual void userTextsRead(const QString & /*memo*/, const QString & /*date*/) {}
    // The selector shows the position without the steps of a model choice.
    virtual void modelPositionRead(int /*position*/) {}
    // Both Start buttons off and disabled, the reload button enabled.
    virtual void measurementsStopped() {}

    // The frequency-domain page shown without its page-change steps, its chart set up anew.
    virtual void freqPageEntered() {}
    virtual void channelRangeRead(int /*minCh*/, int /*maxCh*/) {}
    virtual void channelTextsRead(const QString & /*startCh*/, const QString & /*endCh*/) {}
    virtual void freqTitlesDue() {}

    // The time-domain page shown without its page-change steps, its chart set up anew.
    virtual void timePageEntered() {}
    virtual void sampleRangeRead(int /*minTm*/, int /*maxTm*/) {}
    virtual void measuringChannelRead(const QString & /*channelText*/) {}
    virtual void timeTitlesDue(int /*channel*/) {}

    virtual void levelRead(int /*channel*/, int /*level*/) {}
    virtual void peakRead(int /*channel*/, int /*level*/) {}
    virtual void sampleRead(int /*index*/, int /*level*/) {}

    // The values the program shows now, which a save or the write-back after loading stores.
    virtual GraphFileTexts shownTexts() const { return {}; }
};
