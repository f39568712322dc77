#pragma once

// The groups of main-window controls that the link's steps switch together. The values are the
// group numbers those steps use.
enum class ControlGroup
{
    // Both Start buttons, the command-mode button, the send button, both threshold sliders.
    LinkControls = 1,
    ConsolePage = 2,
    // The port button and the port-settings button.
    PortButtons = 3,
    // The port buttons and the menu item of the port settings.
    PortButtonsAndMenu = 4
};
