-- The flow-state letters of every open QN, once every script above has
-- written its size lines and stage quantities.
execute procedure sp_calcflag4_fty('', '', '');
