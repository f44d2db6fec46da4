# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""The end-to-end harness: a private desktop, the program on it, and the player."""
