#include "playtest/Fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "playtest/Driver.h"
#include "playtest/Screens.h"

namespace playtest {

namespace {

constexpr double PictureSeconds = 5;
constexpr float ApproachMetres = 0.5f;
// A shown enemy on the ground is fought from between these distances over the ground; a passive player stops at
// the last.
constexpr float FightMetres = 24;
constexpr float TooNearMetres = 7;
constexpr float NoviceTooNearMetres = 2.5f;
constexpr float PassiveStopMetres = 4;
// A flying enemy is fought from where it stands at most this far above the aim's horizon (the aim turns up to
// 25 degrees), and from a band this deep beyond that.
constexpr float SkyDegrees = 19;
constexpr float SkyBandMetres = 14;
// The aim's line starts about this high over the player's feet.
constexpr float AimHeightMetres = 2.7f;
// Once the aim is on an enemy, the band widens by this much, so that a step of the enemy does not end the aim.
constexpr float BandSlackMetres = 3;
// A sidestep turns back after this long.
constexpr double SidestepSeconds = 1.2;
// An aim on target this long without a hit is blocked, and the player walks this long to clear the line.
constexpr float BlockedAimSeconds = 2.5f;
constexpr double ClearSeconds = 1.5;
// A high aim goes this share of the hull's height over its middle; the other hand is waited for this long.
constexpr float HighAim = 0.3f;
constexpr double SwitchWaitSeconds = 2;
// A walk to a spot with a clear line of fire is given up after this long.
constexpr double SightSeconds = 8;
// The player's chest, where the enemies' shots go; a spot is looked for in this many directions around the player,
// and kept for this long.
const engine::Vector3 Chest{0, 1.6f, 0};
constexpr int SpotDirections = 16;
constexpr double SpotSeconds = 3;
constexpr float SpotReachedMetres = 0.6f;
// A tap on the switch button is given this long to take effect before another.
constexpr double SwitchSeconds = 0.5;
// A walk that has gone less than this far in this long is blocked.
constexpr double BlockedSeconds = 1;
constexpr float BlockedMetres = 0.3f;
constexpr double DetourSeconds = 1.5;
// The aim's turn and the time it takes before the weapon can fire (the aim button's press turns the view first).
constexpr double AimSettleSeconds = 0.6;
// How near the chest the aim line must pass, and how often and how far the aim is dragged.
constexpr float AimedMetres = 0.2f;
constexpr double DragSeconds = 0.1;
// The aim is held still this long before a weapon that fires on release is let go.
constexpr double SteadySeconds = 0.3;
constexpr float MaxDragPixels = 60;
// A player with a reaction time keeps fighting an enemy that has left the screen for this long.
constexpr double RememberSeconds = 3;
// A player with a slow finger raises the aim only at an enemy within this angle of the view's forward.
constexpr float FacingDegrees = 35;
// Enemies are aimed at their chest, not their feet.
constexpr float ChestMetres = 1.2f;
// The joystick is dragged past its radius, for a full step.
constexpr float StickReferencePixels = 160;

float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2{a.x - b.x, a.z - b.z});
}

// The way over the ground from one point to another, of unit length; none when they stand together.
std::optional<engine::Vector3> Heading(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 way = to - from;
    way.y = 0;
    if (glm::length(way) < 1e-3f) return std::nullopt;
    return glm::normalize(way);
}

// The band of distances over the ground from which the enemy is fought.
struct Band {
    float near = 0;
    float far = 0;
};
Band FightBand(const screens::Target& foe, const engine::Vector3& player, float tooNear = TooNearMetres) {
    if (!foe.flying) return {tooNear, FightMetres};
    const float above = foe.position.y + ChestMetres - player.y - AimHeightMetres;
    const float near = above / std::tan(SkyDegrees * 3.14159265f / 180.0f);
    return {near, near + SkyBandMetres};
}

}  // namespace

Fight::Fight(Driver& driver, bool passive, std::string pictures, bool trace, Skill skill, std::uint64_t seed)
    : _driver(driver), _passive(passive), _trace(trace), _pictures(std::move(pictures)), _skill(skill), _random(seed) {
    _nextPicture = _driver.GameSeconds() + PictureSeconds;
}

Fight::~Fight() { Release(); }

void Fight::WatchProgress(double now) {
    const int kills = screens::Kills(_driver);
    const bool killed = kills > _kills;
    if (killed) {
        _kills = kills;
        _detours = 0;
        _nearest = std::numeric_limits<float>::infinity();
        _driver.Progress(fmt::format("kill {}", kills));
    }
    // A hit, or a step nearer to an enemy than ever before, moves the fight on; walking to and fro does not.
    const float health = screens::EnemiesHealth(_driver);
    if (health < _health - 0.01f) _driver.Progress("a hit");
    _health = health;
    // A passive player's fight moves on as the walker is worn down.
    if (const std::optional<float> own = screens::PlayerHealth(_driver); _passive && own) {
        if (_passiveHealth && *own < *_passiveHealth - 0.01f) _driver.Progress("a hit taken");
        _passiveHealth = own;
    }
    if (killed || now >= _nextPicture) {
        _driver.Picture(fmt::format("{}-fight-{:02}", _pictures, ++_picturesTaken));
        _nextPicture = now + PictureSeconds;
    }
}

void Fight::NoteRounds(const std::vector<screens::Hand>& hands) {
    for (const screens::Hand& hand : hands) {
        _weaponsHeld.insert(hand.weapon);
        for (const screens::Hand& before : _lastHands)
            if (before.weapon == hand.weapon && hand.ammo < before.ammo) _weaponsFired.insert(hand.weapon);
    }
    _lastHands = hands;
}

std::optional<screens::Foe> Fight::Choose(const engine::Vector3& player) {
    // The enemy fought stays chosen until the aim has found it blocked more than once; then the nearest one in
    // sight is fought, or failing that the nearest one. Riders come before the rest: a carrier destroyed first takes
    // them down with it unkilled, and the fight could not end.
    std::vector<screens::Foe> foes = screens::ShownEnemies(_driver, player);
    if (_skill.reactionSeconds > 0) {
        // A human fights what the screen shows, and remembers for a moment where an enemy was that has just left it
        // (one backed away from, or passed): enemies not seen lately are found by walking on.
        const double now = _driver.GameSeconds();
        for (const screens::Foe& foe : foes)
            if (screens::InView(_driver, foe.centre)) _seenAt[foe.key] = now;
        std::erase_if(_seenAt, [&](const auto& seen) { return now - seen.second > RememberSeconds; });
        std::erase_if(foes, [&](const screens::Foe& foe) { return !_seenAt.contains(foe.key); });
    }

    const screens::Foe* kept = nullptr;
    const screens::Foe* nearest = nullptr;
    const screens::Foe* nearestInSight = nullptr;
    for (const screens::Foe& foe : foes) {
        const bool inSight = !screens::Obstructed(_driver, Eye(player, foe.centre), foe.centre);
        if (foe.key == _foe && _blocks < 2) kept = &foe;
        const auto before = [&](const screens::Foe* other) {
            return !other || (foe.carried && !other->carried) ||
                   (foe.carried == other->carried && foe.distance < other->distance);
        };
        if (before(nearest)) nearest = &foe;
        if (inSight && before(nearestInSight)) nearestInSight = &foe;
    }
    if (kept && !kept->carried && nearest && nearest->carried) kept = nullptr;
    const screens::Foe* chosen = kept ? kept : nearestInSight ? nearestInSight : nearest;
    if (!chosen) return std::nullopt;
    _foe = chosen->key;
    return *chosen;
}

void Fight::Step() {
    const double now = _driver.GameSeconds();
    // A drag longer than a finger moves in one frame goes on over the next frames.
    Follow(_walk);
    Follow(_aim);
    WatchProgress(now);
    const std::optional<engine::Vector3> player = screens::PlayerPosition(_driver);
    const std::optional<screens::Target> nearest = player ? screens::NearestEnemy(_driver, *player) : std::nullopt;
    if (!nearest) {
        Release();
        return;
    }
    if (nearest->distance < _nearest - ApproachMetres) {
        _nearest = nearest->distance;
        _driver.Progress("a step towards the enemy");
    }
    if (_passive) {
        if (nearest->distance <= PassiveStopMetres) {
            Lift(_walk);
            return;
        }
        // A stick that the game stopped under the finger (the tutorial's aim step) is let go and touched afresh.
        if (_walk.at && now >= _walkCheck && glm::length(*player - _walkFrom) < BlockedMetres) {
            Lift(_walk);
            return;
        }
        if (!_walk.at || now >= _walkCheck) {
            _walkCheck = now + BlockedSeconds;
            _walkFrom = *player;
        }
        Walk(*player, nearest->position);
        return;
    }
    const std::vector<screens::Hand> hands = screens::Hands(_driver);
    NoteRounds(hands);
    if (Reacting(now, nearest)) return;
    // A walk that stands still against a wall is turned aside for a while, each time to the other side.
    if (!_walk.at) {
        _walkCheck = now + BlockedSeconds;
        _walkFrom = *player;
    } else if (now >= _walkCheck) {
        if (now >= _detourUntil && glm::length(*player - _walkFrom) < BlockedMetres) {
            _detourUntil = now + DetourSeconds * static_cast<double>(++_detours);
            _detourSide = -_detourSide;
        }
        _walkCheck = now + BlockedSeconds;
        _walkFrom = *player;
    }
    const std::optional<screens::Foe> foe = nearest->shown ? Choose(*player) : std::nullopt;
    if (foe && _skill.reactionSeconds > 0 && foe->key != _reactedFoe) {
        // A new target: looked at before it is acted on.
        _reactedFoe = foe->key;
        _reactUntil = now + _skill.reactionSeconds;
        return;
    }
    if (_trace && now >= _traceAt) {
        _traceAt = now + 1;
        Trace(now, *player, hands, foe);
    }
    if (!foe) {
        _foe = nullptr;
        // A shown enemy off the screen has its pointer at the screen's edge: the player turns the view towards
        // the nearest one within reach, and backs away from one too near to be seen (a gunship overhead).
        const std::vector<screens::Foe> shown = _skill.reactionSeconds > 0 && now >= _detourUntil
                                                    ? screens::ShownEnemies(_driver, *player)
                                                    : std::vector<screens::Foe>{};
        const auto pointed = std::min_element(shown.begin(), shown.end(),
                                              [](const auto& a, const auto& b) { return a.distance < b.distance; });
        if (pointed != shown.end()) {
            const Band band = FightBand(*pointed, *player, TooNear());
            const float distance = GroundDistance(pointed->position, *player);
            if (distance < band.near) {
                Walk(*player, *player * 2.0f - pointed->position);
                return;
            }
            if (distance <= band.far) {
                if (distance > band.near + BandSlackMetres && !Facing(pointed->position))
                    Walk(*player, pointed->position);
                else
                    Aim(pointed->centre, screens::Hand{}, now);
                return;
            }
        }
        if (now < _detourUntil) {
            const engine::Vector3 way = nearest->position - *player;
            Walk(*player, *player + engine::Vector3{way.z, 0, -way.x} * _detourSide);
        } else
            Walk(*player, nearest->position);
        return;
    }
    // The hand that fires: the active one, while it has rounds, is not reloading and suits the enemy (a lobbed shell
    // misses what flies, unless no weapon does better). Else the other hand is taken by the switch button, and with
    // no hand to fire the player takes cover until one can.
    const bool anySuits = std::any_of(hands.begin(), hands.end(),
                                      [&](const screens::Hand& hand) { return !(foe->flying && hand.lobbed); });
    const auto usable = [&](const screens::Hand& hand) {
        return !hand.reloading && hand.ammo > 0 && (!(foe->flying && hand.lobbed) || !anySuits);
    };
    const bool activeUsable = !hands.empty() && usable(hands.front());
    const bool otherUsable = hands.size() > 1 && std::any_of(hands.begin() + 1, hands.end(), usable);
    // With two hands the aim is held on through reloads and an unsuited weapon: the game hands over by itself a
    // moment into each reload, and the aim stays on the enemy for the hand that comes back.
    const bool holdOn = _aim.at && hands.size() > 1 && !hands.front().firesOnRelease;
    if (!hands.empty() && !activeUsable && !holdOn) {
        Lift(_aim);
        if (otherUsable) {
            if (engine::SceneObject* other = screens::SwitchButton(_driver); other && now >= _switchAgain) {
                Lift(_walk);
                _switchAgain = now + SwitchSeconds;
                _driver.Tap(Driver::Centre(*other));
                return;
            }
        } else if (hands.front().ammo == 0 && !hands.front().reloading) {
            if (engine::SceneObject* reload = screens::ReloadButton(_driver)) {
                Lift(_walk);
                _driver.Tap(Driver::Centre(*reload));
                return;
            }
        }
        TakeCover(*player, *foe, now);
        return;
    }
    const Band band = FightBand(*foe, *player, TooNear());
    const float slack = _aim.at ? BandSlackMetres : 0;
    const float distance = GroundDistance(foe->position, *player);
    // An aim held on the enemy for a while without a hit is blocked (a wall or a crate in the line of fire): the
    // player walks nearer, to one side and then the other.
    if (foe->key != _foeHealthOf) {
        _aimHigh = false;
        _blocks = 0;
    }
    if (foe->health < _foeHealth - 0.01f || foe->key != _foeHealthOf) {
        _unhitAim = 0;
        _blocks = 0;
    }
    _foeHealth = foe->health;
    _foeHealthOf = foe->key;
    if (_unhitAim > BlockedAimSeconds) {
        // In turn: the aim goes up to the top of the hull (over a crate's edge), the other hand takes over (a blast
        // reaches behind cover), and the player walks to clear the line.
        _unhitAim = 0;
        const int remedy = _blocks++ % 3;
        const bool otherWeapon = hands.size() > 1 && hands[1].weapon != hands.front().weapon && usable(hands[1]);
        if (remedy == 0)
            _aimHigh = true;
        else if (remedy == 1 && otherWeapon)
            _switchUntil = now + SwitchWaitSeconds;
        else {
            _aimHigh = false;
            _sight = SightSpot(*player, *foe);
            _sightUntil = now + SightSeconds;
            if (!_sight) {
                _clearUntil = now + ClearSeconds;
                _clearSide = -_clearSide;
            }
        }
    }
    if (_sight && (now >= _sightUntil || GroundDistance(*_sight, *player) < SpotReachedMetres)) _sight.reset();
    if (now < _switchUntil) {
        Lift(_aim);
        Lift(_walk);
        if (engine::SceneObject* other = screens::SwitchButton(_driver); other && now >= _switchAgain) {
            _switchAgain = now + SwitchSeconds;
            _switchUntil = 0;
            _driver.Tap(Driver::Centre(*other));
        }
    } else if (_sight) {
        Walk(*player, *_sight);
    } else if (now < _clearUntil) {
        const engine::Vector3 way = foe->position - *player;
        Walk(*player, *player + way + engine::Vector3{way.z, 0, -way.x} * _clearSide);
    } else if (now < _detourUntil) {
        const engine::Vector3 way = foe->position - *player;
        Walk(*player, *player + engine::Vector3{way.z, 0, -way.x} * _detourSide);
    } else if (distance > band.far + slack)
        Walk(*player, foe->position);
    else if (distance < band.near - slack)
        Walk(*player, *player * 2.0f - foe->position);
    else if (!_aim.at && _skill.dragPixelsPerSecond && distance > band.near + BandSlackMetres && !Facing(foe->position))
        // A slow finger would spend the magazine on the way round: the walker turns to the enemy first, where it
        // has room to step nearer.
        Walk(*player, foe->position);
    else {
        Aim(foe->centre + engine::Vector3{0, _aimHigh ? foe->height * HighAim : 0.0f, 0},
            hands.empty() ? screens::Hand{} : hands.front(), now);
    }
}

float Fight::TooNear() const {
    // A player that takes in what it sees before it acts does not turn its back to back away from a soldier at a
    // few steps: turned away, it would lose him from the screen; it fights him where he stands.
    return _skill.reactionSeconds > 0 ? NoviceTooNearMetres : TooNearMetres;
}

bool Fight::Facing(const engine::Vector3& target) {
    const std::optional<screens::View> view = screens::MainView(_driver);
    const std::optional<engine::Vector3> player = screens::PlayerPosition(_driver);
    if (!view || !player) return true;
    const std::optional<engine::Vector3> heading = Heading(*player, target);
    engine::Vector3 forward = view->forward;
    forward.y = 0;
    if (!heading || glm::length(forward) < 1e-3f) return true;
    return glm::dot(*heading, glm::normalize(forward)) > std::cos(FacingDegrees * 3.14159265f / 180.0f);
}

std::optional<engine::Vector3> Fight::Cover(const engine::Vector3& player, const screens::Foe& foe, double now) {
    // A spot is kept until it is reached or a while has gone by.
    if (_spot && now < _spotUntil && GroundDistance(*_spot, player) > SpotReachedMetres) return _spot;
    _spot.reset();
    _spotUntil = now + SpotSeconds;
    for (const float radius : {1.5f, 3.0f, 4.5f, 6.0f, 8.0f, 10.0f, 12.0f}) {
        float best = std::numeric_limits<float>::infinity();
        for (int step = 0; step < SpotDirections; ++step) {
            const float angle = 6.2831853f * static_cast<float>(step) / SpotDirections;
            const engine::Vector3 at = player + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
            const float distance = GroundDistance(foe.position, at);
            if (!screens::Obstructed(_driver, foe.centre, at + Chest)) continue;
            // Reached by a straight walk over the ground.
            if (!screens::OverGround(_driver, at) || screens::Obstructed(_driver, player + Chest, at + Chest)) continue;
            // Of the spots at this radius, the one nearest to where the fight is.
            if (distance < best) {
                best = distance;
                _spot = at;
            }
        }
        if (_spot) break;
    }
    return _spot;
}

namespace {

engine::Vector3 Across(const engine::Vector3& heading) { return {heading.z, 0, -heading.x}; }

}  // namespace

void Fight::NoteEye(const screens::View& view, const engine::Vector3& target) {
    const std::optional<engine::Vector3> player = screens::PlayerPosition(_driver);
    const std::optional<engine::Vector3> heading = player ? Heading(*player, target) : std::nullopt;
    if (!heading) return;
    const engine::Vector3 offset = view.position - *player;
    _eye = engine::Vector3{glm::dot(offset, *heading), offset.y, glm::dot(offset, Across(*heading))};
}

engine::Vector3 Fight::Eye(const engine::Vector3& at, const engine::Vector3& target) const {
    const std::optional<engine::Vector3> heading = Heading(at, target);
    if (!heading) return at + engine::Vector3{0, AimHeightMetres, 0};
    return at + *heading * _eye.x + engine::Vector3{0, _eye.y, 0} + Across(*heading) * _eye.z;
}

std::optional<engine::Vector3> Fight::SightSpot(const engine::Vector3& player, const screens::Foe& foe) {
    for (const float radius : {3.0f, 6.0f, 9.0f, 12.0f, 16.0f}) {
        std::optional<engine::Vector3> best;
        float nearest = std::numeric_limits<float>::infinity();
        for (int step = 0; step < SpotDirections; ++step) {
            const float angle = 6.2831853f * static_cast<float>(step) / SpotDirections;
            const engine::Vector3 at = player + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
            if (!screens::OverGround(_driver, at) || screens::Obstructed(_driver, player + Chest, at + Chest)) continue;
            // A spot nearer than the fight's band would be walked away from at once, back into the blocked line: a
            // flying enemy's band starts far out, where the aim can rise to it.
            if (GroundDistance(at, foe.position) < FightBand(foe, at).near) continue;
            // The aim's line runs from the aim camera, over the shoulder, past the walker's head.
            if (screens::Obstructed(_driver, at + engine::Vector3{0, AimHeightMetres, 0}, foe.centre) ||
                screens::Obstructed(_driver, Eye(at, foe.centre), foe.centre))
                continue;
            const float distance = GroundDistance(foe.position, at);
            if (distance < nearest) {
                nearest = distance;
                best = at;
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

void Fight::TakeCover(const engine::Vector3& player, const screens::Foe& foe, double now) {
    if (screens::Obstructed(_driver, foe.centre, player + Chest)) {
        Lift(_walk);
        return;
    }
    if (const std::optional<engine::Vector3> spot = Cover(player, foe, now))
        Walk(player, *spot);
    else
        Sidestep(player, foe.position, now);
}

void Fight::Trace(double now, const engine::Vector3& player, const std::vector<screens::Hand>& hands,
                  const std::optional<screens::Foe>& foe) {
    std::string line = fmt::format("fight at {:.0f} s: health {:.0f} at ({:.1f}, {:.1f}), {} kills{}{}", now,
                                   screens::PlayerHealth(_driver).value_or(-1), player.x, player.z, _kills,
                                   _aim.at ? ", aiming" : "", _walk.at ? ", walking" : "");
    if (_sight) line += fmt::format(", to a clear line at ({:.1f}, {:.1f})", _sight->x, _sight->z);
    for (const screens::Hand& hand : hands)
        line += fmt::format("; {} {}{}{}", hand.weapon, hand.ammo, hand.active ? " in hand" : "",
                            hand.reloading ? " reloading" : "");
    if (foe)
        line += fmt::format("; enemy at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m off{}, {:.0f} health", foe->position.x,
                            foe->position.y, foe->position.z, GroundDistance(foe->position, player),
                            foe->flying ? ", flying" : "", foe->health);
    engine::Log::Info("{}", line);
}

void Fight::Sidestep(const engine::Vector3& player, const engine::Vector3& enemy, double now) {
    if (now >= _sidestepTurn) {
        _sidestepTurn = now + SidestepSeconds;
        _sidestepSide = -_sidestepSide;
    }
    const engine::Vector3 way = enemy - player;
    Walk(player, player + engine::Vector3{way.z, 0, -way.x} * _sidestepSide);
}

void Fight::Walk(const engine::Vector3& player, const engine::Vector3& target) {
    Lift(_aim);
    const std::optional<screens::View> view = screens::MainView(_driver);
    engine::SceneObject* area = screens::JoystickArea(_driver);
    if (!view || !area) {
        Lift(_walk);
        return;
    }
    // The stick steers in the view's frame: up the screen is the view's forward over the ground.
    engine::Vector3 way = target - player;
    way.y = 0;
    engine::Vector3 forward = view->forward;
    forward.y = 0;
    engine::Vector3 right = view->right;
    right.y = 0;
    if (glm::length(way) < 1e-3f || glm::length(forward) < 1e-3f) return;
    way = glm::normalize(way);
    const engine::Vector2 stick =
        glm::normalize(engine::Vector2{glm::dot(way, glm::normalize(right)), glm::dot(way, glm::normalize(forward))});
    const float scale = static_cast<float>(_driver.Game().world.GetScreen().height) / 1080.0f;
    if (!_walk.at) {
        // Low in the area's middle, clear of the buttons at its edges.
        _walkAnchor = Driver::Centre(*area) * engine::Vector2{1.0f, 0.7f};
        _driver.Down(_walk.id, _walkAnchor);
        _walk.at = _walkAnchor;
        return;
    }
    const engine::Vector2 at = _walkAnchor + stick * StickReferencePixels * scale;
    if (glm::length(at - *_walk.at) > 0.5f) Glide(_walk, at);
}

void Fight::Aim(const engine::Vector3& target, const screens::Hand& hand, double now) {
    // The aim button comes back only once the joystick is let go.
    Lift(_walk);
    if (!_aim.at) {
        engine::SceneObject* button = screens::AimButton(_driver);
        if (!button) return;
        _aim.at = Driver::Centre(*button);
        _driver.Down(_aim.id, *_aim.at);
        _aimSince = now;
        _yaw.lastError.reset();
        _pitch.lastError.reset();
        return;
    }
    if (now - _aimSince < AimSettleSeconds) return;
    // The crosshair's sweep runs along the aim camera's line, which looks over the shoulder at a point ahead of the
    // pivot: a drag turns the pivot, and the line by another amount, so the error is measured on the line itself.
    const std::optional<screens::View> view = screens::AimView(_driver);
    if (!view) return;
    NoteEye(*view, target);

    // The angles from the aim line to the target: right and up are positive.
    const engine::Vector3 offset = target - view->position;
    const float distance = glm::length(offset);
    if (distance < 1e-3f) return;
    const engine::Vector3 way = offset / distance;
    const engine::Vector3 forward = glm::normalize(view->forward);
    const engine::Vector2 error = AimError(now);
    const float yaw = Degrees(std::atan2(glm::dot(way, glm::normalize(view->right)), glm::dot(way, forward))) + error.x;
    const float pitch = Degrees(std::asin(std::clamp(way.y, -1.0f, 1.0f))) -
                        Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f))) + error.y;
    // On target while the line passes within a hand of the chest (a soldier's hull is about half a metre wide).
    const float tolerance = std::max(0.4f, Degrees(std::atan2(AimedMetres, distance)));
    const bool aimed = std::abs(yaw) < tolerance && std::abs(pitch) < tolerance * 2;
    // An aim that wanders is on the enemy as nearly as it gets while it stays within twice its error: kept there,
    // it finds the line of fire blocked as a steady aim does.
    const float wander = 2 * _skill.aimErrorDegrees;
    const bool onEnemy = std::abs(yaw) < tolerance + wander && std::abs(pitch) < tolerance * 2 + wander;
    if (onEnemy) _unhitAim += Driver::FrameSeconds;
    // A crosshair on the crate or the wall in front of the enemy is seen at once: the gun would only hit the cover,
    // so the aim counts as blocked without waiting.
    if (onEnemy && screens::Obstructed(_driver, view->position, target))
        _unhitAim = std::max(_unhitAim, BlockedAimSeconds + Driver::FrameSeconds);
    if (!aimed) {
        // Drag only as often as the aim camera catches up with the pivot, so that each drag's turn is seen whole.
        if (now - _lastDrag < DragSeconds) return;
        _lastDrag = now;
        const engine::Vector2 drag{_yaw.Drag(yaw), _pitch.Drag(pitch)};
        Glide(_aim, *_aim.at + drag);
        return;
    }
    // On target: a weapon that fires while held fires on; one that fires on release is let go once the aim has held
    // still for a moment.
    // A player whose aim wanders lets go as soon as the crosshair rests on the enemy, before the aim drifts off.
    const double steady =
        _skill.aimErrorDegrees > 0 ? std::min(SteadySeconds, 0.4 * _skill.aimErrorSeconds) : SteadySeconds;
    if (hand.firesOnRelease && now - _lastDrag > steady) Lift(_aim);
}

float Fight::Axis::Drag(float error) {
    if (lastError && std::abs(lastDrag) >= 2) {
        // Degrees of error taken away by each pixel of the last drag; the enemy's own steps blur it, so a small or
        // unclear change keeps what was learnt.
        const float taken = (*lastError - error) / lastDrag;
        const float change = std::abs(*lastError - error);
        if (change > 0.15f && std::abs(taken) > 1e-3f) {
            const float measured = std::clamp(1.0f / taken, -60.0f, 60.0f);
            if ((measured > 0) != (pixelsPerDegree > 0))
                pixelsPerDegree = -pixelsPerDegree;
            else
                pixelsPerDegree = 0.5f * pixelsPerDegree + 0.5f * measured;
            if (std::abs(pixelsPerDegree) < 2) pixelsPerDegree = pixelsPerDegree < 0 ? -2.0f : 2.0f;
        }
    }
    lastError = error;
    // A little short of the whole error, so that a wrong size does not swing the aim to and fro.
    lastDrag = std::clamp(0.7f * error * pixelsPerDegree, -MaxDragPixels, MaxDragPixels);
    return lastDrag;
}

void Fight::Glide(Finger& finger, engine::Vector2 to) {
    if (!finger.at) return;
    finger.to = to;
    Follow(finger);
}

void Fight::Follow(Finger& finger) {
    if (!finger.at || !finger.to) return;
    engine::Vector2 step = *finger.to - *finger.at;
    if (_skill.dragPixelsPerSecond) {
        const float scale = static_cast<float>(_driver.Game().world.GetScreen().height) / 720.0f;
        const float reach = *_skill.dragPixelsPerSecond * scale * Driver::FrameSeconds;
        if (glm::length(step) > reach) step *= reach / glm::length(step);
    }
    if (glm::length(step) < 1e-3f) {
        finger.to.reset();
        return;
    }
    *finger.at += step;
    _driver.Move(finger.id, *finger.at);
}

bool Fight::Reacting(double now, const std::optional<screens::Target>& nearest) {
    if (_skill.reactionSeconds <= 0) return false;
    // A fight begins when its first enemy shows; a hit is seen as the walker's health falls.
    const bool inFight = nearest && nearest->shown;
    const std::optional<float> health = screens::PlayerHealth(_driver);
    const bool hit = health && _ownHealth && *health < *_ownHealth - 0.01f;
    // Hits that keep coming are each taken in after a spell of acting on the last.
    const bool takesIn = (inFight && !_inFight) || (hit && now >= _reactUntil + _skill.reactionSeconds);
    if (takesIn) _reactUntil = std::max(_reactUntil, now + _skill.reactionSeconds);
    _inFight = inFight;
    _ownHealth = health;
    return now < _reactUntil;
}

engine::Vector2 Fight::AimError(double now) {
    if (_skill.aimErrorDegrees <= 0) return {0, 0};
    if (now >= _aimErrorUntil) {
        _aimErrorUntil = now + _skill.aimErrorSeconds;
        // Evenly over the disc of that radius.
        std::uniform_real_distribution<float> unit(0, 1);
        const float angle = 6.2831853f * unit(_random);
        const float size = _skill.aimErrorDegrees * std::sqrt(unit(_random));
        _aimError = {std::cos(angle) * size, std::sin(angle) * size};
    }
    return _aimError;
}

void Fight::Lift(Finger& finger) {
    if (!finger.at) return;
    _driver.Up(finger.id, *finger.at);
    finger.at.reset();
    finger.to.reset();
}

void Fight::Release() {
    Lift(_walk);
    Lift(_aim);
}

}  // namespace playtest
