// MpvGlSurface
