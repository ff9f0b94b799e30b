// What the web build tells the pages besides the program's output: where each statement
// stands in the sources, for an editor that marks the statement that runs.
#pragma once

#include <string>

class Compilador;

// {"ficheros": [names], "sentencias": [[file, line, column] or null, by statement number]}:
// the number a statement's marker names in the trace, its file by its place in "ficheros",
// its line and column from 1.
std::string describir_sentencias(const Compilador& c);
