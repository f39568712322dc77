#pragma once

// Colours of both Air monitor charts. Values are in the settings file's colour format
// 0x00BBGGRR (red in the low byte).
struct GraphColours
{
    int c1Main = 15780518;
    int c1Over = 16711680;
    int c1Peak = 8421504;
    int c1Start = 12897490;
    int c1End = 16777215;
    int c1ThreLine = 16711680;
    int c1AnaLine1 = 255;
    int c1AnaLine2 = 8421376;
    int c1CenterLine = 8421504;
    int c2Main = 15780518;
    int c2Over = 16711680;
    int c2Start = 12897490;
    int c2End = 16777215;
    int c2ThreLine = 16711680;
    int c2AnaLine = 255;
    int c2CenterLine = 8421504;
    int c2Point = 16711680;
    int c2AreaLine = 0;
};
