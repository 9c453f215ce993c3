#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/assets/IAssetInstance.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Base of the components that make a spawned template poolable.
class SpawnObjectsParent : public engine::Component {
protected:
    SpawnObjectsParent() = default;
};

// The pool member of spawned effects, shots, weapons and bodies, on the template's root. It reports release once
// per activation: when it is disabled (for any reason, its object's destruction included), when Release is called,
// or when its authored delay has passed with _autoDisable set, which switches its object off.
class SpawnObject : public SpawnObjectsParent, public IAssetInstance {
public:
    static void Describe(engine::Fields<SpawnObject>& fields);

    const std::string& AssetGUID() const override { return _assetGUID; }
    void SetAssetGUID(std::string guid) override { _assetGUID = std::move(guid); }
    engine::SceneObject& AssetObject() const override { return Object(); }
    Released& OnReleased() override { return _onReleased; }

    // Reports release now (at most once per activation); for authored events.
    void Release() { ReportRelease(); }

    // For templates put together in code.
    void SetAutoDisable(bool autoDisable, float delaySeconds) {
        _autoDisable = autoDisable;
        _delayDisableSeconds = delaySeconds;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportRelease();
    // Switches the object off after the delay, unless it was switched off (and maybe on again) meanwhile.
    engine::Task<> DisableLater(int check);

    std::string _assetGUID;
    Released _onReleased;
    bool _isReleased = false;
    bool _autoDisable = false;
    float _delayDisableSeconds = 0;
    int _check = 0;  // disables so far: tells a delay that outlived its activation
};

// The pool member of particle effects: reports release when its particle system stops, or when it is disabled or
// released. Its object stays active when the particles stop; the pool switches it off.
class SpawnParticles : public SpawnObjectsParent, public IAssetInstance {
public:
    static void Describe(engine::Fields<SpawnParticles>& fields);

    const std::string& AssetGUID() const override { return _assetGUID; }
    void SetAssetGUID(std::string guid) override { _assetGUID = std::move(guid); }
    engine::SceneObject& AssetObject() const override { return Object(); }
    Released& OnReleased() override { return _onReleased; }

    void Release() { ReportRelease(); }

protected:
    void OnEnable() override { _isReleased = false; }
    void OnDisable() override { ReportRelease(); }
    void OnParticleSystemStopped() override { ReportRelease(); }

private:
    void ReportRelease();

    std::string _assetGUID;
    Released _onReleased;
    bool _isReleased = false;
};

}  // namespace game
