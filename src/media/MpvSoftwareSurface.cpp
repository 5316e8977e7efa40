// MpvSoftwareSurface
