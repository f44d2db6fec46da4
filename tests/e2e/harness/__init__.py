"""The end-to-end harness: a private desktop, the program on it, and the player."""
