// Returns zero; it keeps no state and has no effect.
int ToviPlaceholder() { return 0; }
