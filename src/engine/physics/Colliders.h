#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) about the centre.
class BoxCollider final : public Collider {
public:
    const Vector3& Size() const { return _size; }
    void SetSize(const Vector3& size);

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_size", &BoxCollider::_size);
    }

protected:
    ColliderShape LocalShape() const override;

private:
    Vector3 _size{1, 1, 1};
};

// A sphere about the centre. Its radius may change while the game runs (a blast that opens).
class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_radius", &SphereCollider::_radius);
    }

protected:
    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
};

// A capsule about the centre: `height` is its whole length, end caps included, along axis `direction`
// (0 x, 1 y, 2 z).
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_radius", &CapsuleCollider::_radius);
        fields.Field("_height", &CapsuleCollider::_height);
        fields.Field("_direction", &CapsuleCollider::_direction);
    }

protected:
    ColliderShape LocalShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace engine
