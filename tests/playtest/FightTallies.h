#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "playtest/Tally.h"

namespace playtest {

// With pictures on, the first frame of each attempt in which a tally sees its moment is saved as
// attemptN-MOMENT.png, N counting the attempts of the run from 1.
class Moment {
public:
    void Clear() {
        ++_attempt;
        _taken = false;
    }
    void Seen(Driver& driver, const char* what);

private:
    int _attempt = 0;
    bool _taken = false;
};

// `pointer_frames`: frames in which at least one target pointer showed its marker, faded in and on the screen
// (moment: "pointer", a marker on the screen's edge).
class PointerTally : public Tally {
public:
    void Clear() override {
        _frames = 0;
        _moment.Clear();
    }
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["pointer_frames"] = _frames; }

private:
    int _frames = 0;
    Moment _moment;
};

// `enemies`: enemy units shown in the attempt (a spot shows its units when its fight starts); `enemies_fired`: those
// of them under whose weapon a muzzle flash appeared, which every shot of an enemy weapon spawns at its muzzle;
// `idle_riders`: riders of a vehicle that has stopped (it moved, and no longer does) who stayed alive and not aiming
// for 3 s of game time after that.
class EnemyTally : public Tally {
public:
    void Clear() override;
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override;

private:
    std::set<std::int64_t> _shown;
    std::set<std::int64_t> _fired;
    std::set<std::int64_t> _flashes;            // the flashes active in the last frame
    std::set<std::int64_t> _moved;              // the vehicles seen moving
    std::map<std::int64_t, double> _idleSince;  // riders of a stopped vehicle, alive and not aiming: since when
    std::set<std::int64_t> _idle;
};

// `effects`: for each effect template (under Effects/, by its name there), how many times one of its instances was
// switched on: hit effects, muzzle and launch flashes; and as "Blast" how many times a shell or rocket went off
// (each shows the blast that its template places). Moments: "hit-soldier" and "hit-car", a hit effect on either.
class EffectTally : public Tally {
public:
    void Clear() override;
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override;

private:
    std::map<std::string, int> _shown;
    std::set<std::int64_t> _active;    // the instances active in the last frame
    std::set<std::int64_t> _exploded;  // the projectiles gone off in the last frame
    Moment _soldierHit;
    Moment _carHit;
};

// `highlights`: weapon flashes shown, each counted once as one of a shown weapon's renderers takes its highlight
// colour (which the weapon puts on them when its hand becomes the active one). Moment: "flash".
class HighlightTally : public Tally {
public:
    void Clear() override;
    void Frame(Driver& driver) override;
    void Write(nlohmann::ordered_json& line) const override { line["highlights"] = _highlights; }

private:
    int _highlights = 0;
    std::set<std::int64_t> _lit;  // the weapons lit in the last frame
    Moment _moment;
};

}  // namespace playtest
