// Shared small windows live beside this file.
