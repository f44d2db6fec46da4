# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The scenarios, one module per road through the program; each registers itself
with @scenario when the suite imports it."""
