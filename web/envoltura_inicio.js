// The engine for the browser: the program built with emscripten (the WebAssembly is inside).
// Everything is wrapped in one function so that its source text can start a worker made
// from a Blob URL, which is how a page opened from disk runs it. enteMotor() answers the
// factory EnteMotor(opciones) -> Promise of a runtime; runtime.ejecutar runs the program.
function enteMotor() {
