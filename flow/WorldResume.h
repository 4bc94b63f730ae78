#pragma once

#include <string>

// What the menu needs to know of the kept world: whether there is one to continue, how to ask
// for it, and a word for the player when a kept world could not be used. Implemented where the
// world is kept; the menu only sees this.
class WorldResume {
  public:
    virtual ~WorldResume() = default;
    // Reads the kept world again; one that cannot be used is set aside here.
    virtual void Refresh() = 0;
    virtual bool CanContinue() const = 0;
    // The next world scene continues the kept world.
    virtual void RequestContinue() = 0;
    // Empty, or one short line about a kept world that was set aside.
    virtual std::string Notice() const = 0;
};
