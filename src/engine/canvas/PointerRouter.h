#pragma once

#include <map>

#include "engine/input/Input.h"

namespace Engine {

class InputField;
class Object;

/// Turns fingers, the wheel and keys into the events of widgets.
class PointerRouter : public Module, private InputSurface {
public:
    PointerRouter();
    ~PointerRouter() override;

    /// The field that gets what is typed; null for none.
    void SetFocus(InputField* field);
    InputField* Focus() const { return focus.Get(); }
    /// How far a finger goes, in screen units, before its press becomes a drag.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float threshold) { dragThreshold = threshold; }

private:
    struct Touch {
        Vec2 position{};
        Ref<Object> hit;
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool travelled = false;
    };

    bool Press(const Finger& finger) override;
    void Move(const Finger& finger) override;
    void Release(const Finger& finger, bool cancelled) override;
    void Turn(Vec2 position, float notches) override;
    bool HandleKey(const KeyEvent& event) override;
    void Type(const std::string& text) override;
    void BeforeUpdate() override;

    void BeginDrag(Touch& touch, const Finger& finger);
    void PressHotkey(Key key);
    void UpdateHover();

    std::map<int, Touch> touches;
    std::map<Key, Ref<Object>> heldByKey;
    std::vector<Ref<Object>> hovered;
    Ref<InputField> focus;
    float dragThreshold = 8;
};

}  // namespace Engine
