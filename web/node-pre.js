// The node build's start: emscripten 3.1.6 looks a stream up by its path for fstat, and its node file
// system leaves that path empty for the standard streams. They get the names Linux gives them, so that
// the driver can tell a script piped in from a closed or folder standard input, as the desktop app does.
Module['onRuntimeInitialized'] = function () {
  ['/dev/stdin', '/dev/stdout', '/dev/stderr'].forEach(function (path, fd) {
    if (FS.streams[fd] && !FS.streams[fd].path) FS.streams[fd].path = path;
  });
};
