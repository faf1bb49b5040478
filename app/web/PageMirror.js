// The game's accessible mirror beside the canvas, for screen readers: the texts on the screen, a button
// per slot in board order, the buttons on the screen, and a polite live region that says what just
// happened. The game describes the screen after every frame (PageMirror.cpp); this keeps the page's
// elements in step, changing only what changed, so a screen reader's focus stays where it is. The canvas
// itself is hidden from screen readers, and sighted players see nothing of the mirror. (The toolchain takes
// a library's functions only as `function` expressions; its optimizer knows no `??`, `?.` or
// destructuring in a loop.)
mergeInto(LibraryManager.library, {
  $VoxelsortMirror: {
    // The live region keeps this many of the newest sentences.
    kKeptNews: 6,
    root: null,
    texts: null,
    board: null,
    controls: null,
    news: null,
    // Control name -> its button (a Map, made in open).
    buttons: null,

    section: (tag, role) => {
      const element = document.createElement(tag);
      if (role) element.setAttribute('role', role);
      VoxelsortMirror.root.appendChild(element);
      return element;
    },
    button: (onPress) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.addEventListener('click', onPress);
      return button;
    },
    withText: (element, text) => {
      if (element.textContent !== text) element.textContent = text;
    },
    setFlag: (element, name, value) => {
      // -1 means the attribute does not apply; 0 and 1 are false and true.
      const wanted = value < 0 ? null : String(value === 1 || value === true);
      if (element.getAttribute(name) !== wanted) {
        if (wanted === null) element.removeAttribute(name); else element.setAttribute(name, wanted);
      }
    },
    withString: (text, use) => {
      const top = stackSave();
      try {
        return use(allocateUTF8OnStack(text));
      } finally {
        stackRestore(top);
      }
    },
    // Keeps `parent`'s children to `count`, making new ones with `make`.
    resize: (parent, count, make) => {
      while (parent.children.length > count) parent.lastElementChild.remove();
      while (parent.children.length < count) parent.appendChild(make(parent.children.length));
    },
  },

  voxelsort_mirror_open__deps: ['$VoxelsortMirror'],
  voxelsort_mirror_open: function() {
    const mirror = VoxelsortMirror;
    mirror.root = document.createElement('section');
    mirror.root.id = 'mirror';
    // Out of sight, but read by screen readers as any other part of the page.
    Object.assign(mirror.root.style, {
      position: 'fixed', left: '0', top: '0', width: '1px', height: '1px', overflow: 'hidden',
      clipPath: 'inset(50%)', whiteSpace: 'nowrap',
    });
    document.body.appendChild(mirror.root);
    mirror.texts = mirror.section('div', null);
    mirror.board = mirror.section('div', 'group');
    mirror.controls = mirror.section('div', 'group');
    mirror.news = mirror.section('div', 'log');
    mirror.news.setAttribute('aria-live', 'polite');
    mirror.buttons = new Map();
    const canvas = document.querySelector('canvas');
    if (canvas) canvas.setAttribute('aria-hidden', 'true');
  },

  voxelsort_mirror_show__deps: ['$VoxelsortMirror'],
  voxelsort_mirror_show: function(json) {
    const mirror = VoxelsortMirror;
    const screen = JSON.parse(UTF8ToString(json));
    const focused = mirror.root.contains(document.activeElement) ? document.activeElement : null;
    mirror.root.setAttribute('aria-label', screen.names.mirror);
    mirror.board.setAttribute('aria-label', screen.names.board);
    mirror.controls.setAttribute('aria-label', screen.names.controls);
    mirror.news.setAttribute('aria-label', screen.names.news);

    mirror.resize(mirror.texts, screen.texts.length, () => document.createElement('p'));
    screen.texts.forEach((text, i) => mirror.withText(mirror.texts.children[i], text));

    mirror.resize(mirror.board, screen.slots.length, (index) => mirror.button(() => _voxelsort_mirror_tap(index)));
    screen.slots.forEach((slot, i) => mirror.withText(mirror.board.children[i], slot.label));

    const wanted = new Set(screen.buttons.map((b) => b.control));
    mirror.buttons.forEach((button, control) => {
      if (wanted.has(control)) return;
      button.remove();
      mirror.buttons.delete(control);
    });
    screen.buttons.forEach((entry, i) => {
      let button = mirror.buttons.get(entry.control);
      if (!button) {
        button = mirror.button(() => mirror.withString(entry.control, (name) => _voxelsort_mirror_press(name)));
        mirror.buttons.set(entry.control, button);
      }
      // Moved only when out of order, so a focused button keeps its focus.
      if (mirror.controls.children[i] !== button) mirror.controls.insertBefore(button, mirror.controls.children[i] || null);
      mirror.withText(button, entry.label);
      mirror.setFlag(button, 'aria-disabled', entry.interactable ? -1 : 1);
      mirror.setFlag(button, 'aria-pressed', entry.pressed);
      mirror.setFlag(button, 'aria-expanded', entry.expanded);
    });

    // A focused button that went (the screen changed) hands its focus to the first one there is.
    const heir = mirror.board.firstElementChild || mirror.controls.firstElementChild;
    if (focused && !focused.isConnected && heir) heir.focus();
  },

  voxelsort_mirror_say__deps: ['$VoxelsortMirror'],
  voxelsort_mirror_say: function(text) {
    const mirror = VoxelsortMirror;
    const line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    mirror.news.appendChild(line);
    while (mirror.news.children.length > mirror.kKeptNews) mirror.news.firstElementChild.remove();
  },
});
