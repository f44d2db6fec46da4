// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

// The name the layer's test programs go by, and the probes they start: it
// captions their error boxes and begins the hidden names of their saves, so
// that a test's own save finds and sweeps what a probe killed part way left.
inline constexpr char kTestProgramName[] = "Probe";
