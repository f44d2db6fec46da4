// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>

// A field-like accessor, so that form code reads `Edit5->Color = clYellow;` and
// `if (RadioButton1->Checked)` while every read and write still goes through the
// owner's getter and setter, in the order the code states them. A class declares
// its private accessors before the properties that name them, since a template
// argument can only name a member declared above it.
template <class Owner, class T, T (Owner::*Get)() const, void (Owner::*Set)(T)>
class Property {
public:
    explicit Property(Owner* owner) : owner_(*owner) {}
    Property(const Property&) = delete;

    Property& operator=(T value)
    {
        (owner_.*Set)(std::move(value));
        return *this;
    }
    // Copies the value, never the binding: `A->Color = B->Color` paints A.
    Property& operator=(const Property& other) { return *this = T(other); }

    operator T() const { return (owner_.*Get)(); }
    // For the places where no conversion is implied, e.g. comparisons with templates.
    T operator()() const { return *this; }

private:
    Owner& owner_;
};
