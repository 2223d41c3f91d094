#pragma once

#include <string>

namespace qm {

class Scene;

// Where every item of the store is at this moment, counted from the scene itself: the items
// lying in display slots, the contents of every box (by its record, open or closed), what the
// player's hands hold, what lies on the counters waiting to be scanned and what customers
// carry; and how many have left the store for good, from the game's own counts.
class ItemLedger {
public:
    struct Places {
        int displays = 0;
        int boxes = 0;
        int hands = 0;
        int counters = 0;
        int carried = 0;
        int Total() const { return displays + boxes + hands + counters + carried; }
    };
    struct Gone {
        int sold = 0;
        int disposed = 0;
        int takenUnpaid = 0;
        int Total() const { return sold + disposed + takenUnpaid; }
    };
    struct Count {
        Places places;
        Gone gone;
        int delivered = 0;
        // Item objects the pool has out but no known place holds (a lost item), and the
        // display slots whose record disagrees with the items lying in them.
        int strayObjects = 0;
        int slotMismatches = 0;
    };

    static Count Take(Scene& scene);
    static std::string Describe(const Count& count);
};

} // namespace qm
