// MpvMediaControl
