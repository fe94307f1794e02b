#pragma once
// The files index as the start-up needs it until the full rebuild takes its place: one entry
// per closing file with its number and folder, nothing read from the files themselves.

// Rewrites gstrFilesIndexPath whole from the file folders below Data/Files. Throws StartupError
// when that folder is missing or the index cannot be written.
void RebuildFilesIndexLeast();
