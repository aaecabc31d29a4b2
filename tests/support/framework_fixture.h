// A test with an engine and a started framework, which has loaded no scene. The test adds what it needs of the game:
//
//     class TideTest : public FrameworkFixture {
//         Ref<TideTable> table = AddTable<TideTable>();
//         Handle<TideSystem> tides = AddGameSystem<TideSystem>();
//     };
#pragma once

#include <gtest/gtest.h>

#include "framework/core/framework.h"
#include "platform/scene/engine.h"

namespace NN {

class FrameworkFixture : public testing::Test {
protected:
    FrameworkFixture();

    // Each makes the object, plain or component, and initialises it.
    template <class T, class TBase = T>
    static SystemRef<T> AddSystem() {
        if constexpr (std::derived_from<T, Component>) {
            return Initialized(Framework::MakeMonoSystem<T, TBase>());
        } else {
            return Initialized(Framework::MakeSystem<T, TBase>());
        }
    }
    template <class T>
    static SystemRef<T> AddGameSystem(bool isSceneDependency = false) {
        if constexpr (std::derived_from<T, Component>) {
            return Initialized(Framework::MakeMonoGameSystem<T>(isSceneDependency));
        } else {
            return Initialized(Framework::MakeGameSystem<T>(isSceneDependency));
        }
    }
    template <class T>
    static Ref<T> AddTable() {
        return Initialized(Framework::MakeTable<T>());
    }
    template <class T>
    static Ref<T> AddDatabase() {
        return Initialized(Framework::MakeGameDatabase<T>());
    }

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    Engine engine;
    Handle<Framework> framework;

private:
    template <class Held>
    static Held Initialized(Held system) {
        static_cast<ISystemBase&>(*system).Initialize();
        return system;
    }
};

}  // namespace NN
