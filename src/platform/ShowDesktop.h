#pragma once

// The desktop shown by hiding every window, as the window manager's own
// show-desktop key does; asked again, the windows come back.
class ShowDesktop {
public:
    virtual ~ShowDesktop() = default;

    // Toggles the window manager's show-desktop mode. False when there is no
    // display or the window manager does not offer the mode.
    virtual bool toggleShowDesktop() = 0;
};
