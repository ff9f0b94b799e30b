// Runs before the runtime starts. The program's exit, whether main returns or _exit(2) is
// called, unwinds back to callMain, which answers the status: never process.exit.
Module['quit'] = function (estado, excepcion) {
  throw excepcion;
};
