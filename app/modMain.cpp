// Shared procedures of the program live beside this file.
