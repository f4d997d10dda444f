#pragma once
// A variable that holds one value for the length of a scope and another after it, on every way
// out of the scope: the markers by which a window's load keeps its own handlers from acting.

template <typename T>
class ScopedValue {
public:
    // Back to the value it had before.
    ScopedValue(T& variable, T during) : variable_(variable), after_(variable) { variable_ = during; }
    // To a fixed value afterwards, whatever it was before.
    ScopedValue(T& variable, T during, T after) : variable_(variable), after_(after) { variable_ = during; }
    ~ScopedValue() { variable_ = after_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T after_;
};
