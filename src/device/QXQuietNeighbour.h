#pragma once

// The stand-in a manager talks to until the feature that owns a neighbour
// registers the real one at start-up: one quiet instance per type.
template <class Quiet>
Quiet &quietNeighbour()
{
    static Quiet quiet;
    return quiet;
}
