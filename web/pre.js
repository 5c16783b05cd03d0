// Runs inside the game's module: the saves live in the browser's IndexedDB through emscripten's file
// system, read before the game starts and written back after each save.
Module.deepfieldMountSaves = function () {
  FS.mkdir('/deepfield');
  FS.mount(IDBFS, {}, '/deepfield');
  FS.syncfs(true, function (error) {
    if (error) console.warn('deepfield: the browser storage cannot be read; saves last only this visit', error);
    Module._deepfield_start();
  });
};

// One write-back at a time: a save during one asks for another when it ends. The game says a file
// changed only once it is whole, and one write-back is one IndexedDB transaction, so the stored
// saves are always whole files.
(function () {
  var busy = false, again = false;
  Module.deepfieldPersist = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn('deepfield: cannot write the saves to the browser storage', error);
      if (again) { again = false; Module.deepfieldPersist(); }
      else if (Module.onSavesStored) Module.onSavesStored();
    });
  };
  Module.deepfieldSaving = function () { return busy || again; };
})();

// Test hooks: the game's state as --dump-state writes it, and where a named object takes a click
// ({x, y} fractions of the canvas from its top-left, or null).
Module.deepfieldState = function () {
  return JSON.parse(UTF8ToString(Module._deepfield_state()));
};
Module.deepfieldPointOf = function (name) {
  var text = ccall('deepfield_point_of', 'string', ['string'], [name]);
  if (!text) return null;
  var parts = text.split(' ');
  return { x: Number(parts[0]), y: Number(parts[1]) };
};
