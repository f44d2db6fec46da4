"""The scenarios, one module per road through the program; each registers itself
with @scenario when the suite imports it."""
