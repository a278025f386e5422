// The game's log in the browser: DebugOutput.txt in the game folder is a device whose lines go to the
// browser's console, where a player or a test can read them.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = "/game";
  var device = FS.makedev(64, 0);
  var decoder = new TextDecoder();
  var pending = "";
  // A line may come in several writes within one pass: what is left without its line break goes out once
  // the pass has given the browser its turn.
  function flush() {
    if (pending) console.log(pending);
    pending = "";
  }
  FS.registerDevice(device, {
    open: function () {},
    close: flush,
    read: function () {
      return 0;
    },
    write: function (stream, buffer, offset, length) {
      var lines = (pending + decoder.decode(buffer.subarray(offset, offset + length))).split("\n");
      pending = lines.pop();
      lines.forEach(function (line) {
        if (line) console.log(line);
      });
      if (pending) setTimeout(flush, 0);
      return length;
    },
  });
  FS.createPath("/", folder.substring(1), true, true);
  FS.mkdev(folder + "/DebugOutput.txt", device);
});
