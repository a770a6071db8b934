#pragma once
// Steps the animators and legacy animations: after the updates in scaled or unscaled time, or
// after each physics step for animators that animate with physics.

namespace engine {

class Animation;
class Animator;

class AnimationSystem {
public:
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    static void Add(Animation* animation);
    static void Remove(Animation* animation);
};

}  // namespace engine
