// SdlMessageBox.h -- puts SDL's modal box behind ShowMessage (platform/core/MessageBox.h).
#pragma once

// Called by the application once SDL's video is up; harmless to call again.
void RegisterSdlMessageBox();
